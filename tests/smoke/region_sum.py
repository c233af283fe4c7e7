#!/usr/bin/env python3
"""Prints a checksum of one rectangle (left top width height) of an XWD window dump read from
standard input, so that a test can tell whether that part of a window changed."""
import hashlib
import struct
import sys

left, top, width, height = (int(v) for v in sys.argv[1:5])
data = sys.stdin.buffer.read()
fields = struct.unpack(">25I", data[:100])
header_size, bits_per_pixel, bytes_per_line, ncolors = fields[0], fields[11], fields[12], fields[19]
pixels = data[header_size + ncolors * 12:]
step = bits_per_pixel // 8
digest = hashlib.sha1()
for y in range(top, top + height):
    row = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
    digest.update(row[left * step:(left + width) * step])
print(digest.hexdigest())
