// The help-section reader over any help file; the first byte picks the letter.
#include "fuzz_file.h"
#include "platform/run_time_error.h"
#include "platform/text_files.h"
#include "startup/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char letter = static_cast<char>(data[0]);
    const std::string path = quorle::fuzz::writeScratchFile("longtext.txt", quorle::fuzz::asText(data + 1, size - 1));
    quorle::DiskTextFiles files;
    try {
        const std::string section = quorle::readHelpSection(files, path, letter);
        (void)section;
    } catch (const quorle::RunTimeError&) {
        // An empty file is reported, not a fault.
    }
    return 0;
}
