// SPDX-License-Identifier: MIT
// A program of the tests' own: writes each of its arguments, ended by a zero byte, to the file
// (or pipe) that KEST_ECHO_OUT names, so a test sees the exact argument vector it was started with.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    const char* out = std::getenv("KEST_ECHO_OUT");
    if (!out)
        return 2;
    std::FILE* file = std::fopen(out, "wb");
    if (!file)
        return 3;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, file);
    std::fclose(file);
    return 0;
}
