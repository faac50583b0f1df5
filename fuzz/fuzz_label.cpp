// Part-of-speech labels and the viewer's renderings of any code.
#include "core/lookup.h"
#include "page_tools/page_tools.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view code = quorle::fuzz::asText(data, size);
    const std::string label = quorle::composeLabel(code);
    const std::string renderings = quorle::codeNumbers(code);
    (void)label;
    (void)renderings;
    return 0;
}
