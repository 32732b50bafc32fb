#include <cstdio>
#include <cstring>

// Placeholder entry until the application frame exists.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: isomerge [--data-dir DIR] [--headless] [--frames N] [--window WxH]");
            return 0;
        }
    }
    return 0;
}
