// The main of every program executable: the platform starts the program.
#include "platform/main/ProgramMain.h"

int main(int argc, char** argv) { return sixteen::runProgram(argc, argv); }
