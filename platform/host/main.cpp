// Headless host: the program that stands where the phone's activity would.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    printf("vosk headless host\n");
    printf("The build offers: the engine layer (platform/engine), the core library (vosk_core),\n");
    printf("the test suite (ctest in build/) and the benchmarks under build/ (*_bench).\n");
    return 0;
}
