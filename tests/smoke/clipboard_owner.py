#!/usr/bin/env python3
# Holds the X clipboard with the given number of characters "p" until it is killed, as a program
# the user copied a long text from; prints "ready" once it owns the clipboard.
import sys
import tkinter

root = tkinter.Tk()
root.withdraw()
root.clipboard_clear()
root.clipboard_append("p" * int(sys.argv[1]))
root.update()
print("ready", flush=True)
root.mainloop()
