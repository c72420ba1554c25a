#include <string>
#include <string_view>

#include "fuzz/SeedFolder.h"

// The first corpus: names as systems leave them, in UTF-8, in Latin-1, in
// overlong forms, with a backslash and escapes of their own.
int main(int argc, char** argv) {
    const std::filesystem::path folder = SeedFolder(argc, argv);
    if (folder.empty())
        return 2;
    const std::string_view names[] = {
        "Season 1.ksv",
        "Caf\xC3\xA9.ksv",
        "Caf\xE9.ksv",
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.ksv",
        "\xE0\x80\xAE\xE0\x80\xAE\xE0\x80\xAFOutside.ksv",
        "a\\b %41 %.ksv",
        "\xF0\x9F\x98\x80\xED\xA0\x80\xF4\x90\x80\x80",
    };
    int n = 0;
    for (const std::string_view name : names)
        if (!WriteSeed(folder / ("seed" + std::to_string(++n)), name))
            return 1;
    return 0;
}
