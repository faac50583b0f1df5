// Any file read line by line: every line feed ends one line, the rest of the
// file after the last one is one more line, and CR LF loses its CR. An input
// whose first byte is odd is put behind a line of nearly one block (its
// second byte sets the length), so the fuzzed bytes straddle the 64 KiB
// block boundary.
#include "fuzz_file.h"
#include "platform/text_files.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string content;
    if (size >= 2 && (data[0] & 1) != 0) {
        content.assign((1 << 16) - 200 + data[1], 'x');
        content += '\n';
        data += 2;
        size -= 2;
    }
    content.append(quorle::fuzz::asText(data, size));
    const std::string_view bytes = content;
    size = bytes.size();
    const std::string path = quorle::fuzz::writeScratchFile("page.txt", bytes);
    static quorle::DiskTextFiles files; // kept, so its buffers are reused as in the program
    quorle::SequentialFile file(files, path);
    size_t lines = 0;
    size_t consumed = 0;
    while (!file.atEnd()) {
        const std::string_view line = file.readLineView();
        if (bytes.substr(consumed, line.size()) != line)
            __builtin_trap();
        consumed += line.size();
        if (consumed < size && bytes[consumed] == '\r' && consumed + 1 < size && bytes[consumed + 1] == '\n')
            ++consumed;
        if (consumed < size && bytes[consumed] == '\n')
            ++consumed;
        ++lines;
    }
    const auto lineFeeds = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    const bool unterminated = size > 0 && bytes.back() != '\n';
    if (consumed != size || lines != lineFeeds + (unterminated ? 1 : 0))
        __builtin_trap();
    return 0;
}
