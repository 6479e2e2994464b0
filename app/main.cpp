// The curbside executable.
#include "app/Runner.h"

int main(int argc, char** argv) { return curbside::runMain(argc, argv); }
