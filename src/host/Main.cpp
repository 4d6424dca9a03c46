/*
 * Lets Program parse the command line into the options, which the lambda then reads by reference.
 */
#include "host/Desktop.h"
#include "host/Program.h"

int main(int argc, char** argv) {
    host::Options options;
    const host::Program program{"stickleback", "Merge stickers, then stick them into their picture.", options,
                                [&] { host::PlayOnDesktop(options); }};
    return program.Main(argc, argv);
}
