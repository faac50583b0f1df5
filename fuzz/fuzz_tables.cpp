// Start-up's two tables read from a fuzzed file: the key table and the
// word-format table. A bad file is a RunTimeError, never a crash or an
// overrun of the fixed-size tables.
#include "fuzz_file.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = quorle::fuzz::writeScratchFile("table.txt", quorle::fuzz::asText(data, size));
    quorle::DiskTextFiles files;
    try {
        const quorle::KeyTable keys = quorle::loadKeyTable(files, path);
        if (keys.count < -1 || keys.count >= quorle::kKeyTableSize)
            __builtin_trap();
    } catch (const quorle::RunTimeError&) {
    }
    try {
        const quorle::WordFormatTable formats = quorle::loadWordFormatTable(files, path);
        if (formats.count < 0 || formats.count > quorle::kWordFormatTableSize)
            __builtin_trap();
    } catch (const quorle::RunTimeError&) {
    }
    return 0;
}
