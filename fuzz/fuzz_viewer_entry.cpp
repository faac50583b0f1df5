// The viewer's test of what was typed, and the file name of an accepted entry.
#include "page_tools/page_tools.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view entry = quorle::fuzz::asText(data, size);
    if (quorle::acceptsEntry(entry)) {
        const std::string name = quorle::viewerFileName(entry);
        // An accepted entry can never lead out of the data folder.
        if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
            __builtin_trap();
    }
    return 0;
}
