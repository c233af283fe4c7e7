// The register reader on any bytes, then the writer: reading what the register writes gives
// the same rows, each in the encoding it was read in.
#include "app/files_register.h"
#include "tests/fuzz/fuzz_support.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(bytes), int(size));
    const QVector<SavedFileEntry> rows = ParseFilesRegister(input);
    const QVector<SavedFileEntry> again = ParseFilesRegister(FilesRegisterBytes(rows));
    fuzz::Require(again.size() == rows.size(), "the rows written are the rows read");
    for (int i = 0; i < rows.size(); ++i) {
        fuzz::Require(again[i].path == rows[i].path, "a path survives writing");
        fuzz::Require(again[i].dateText == rows[i].dateText, "a date text survives writing");
        fuzz::Require(again[i].latin1 == rows[i].latin1, "a row keeps its encoding");
    }
    return 0;
}
