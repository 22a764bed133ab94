/*
 * Passes the command line to GameApp::Main and returns its result as the exit code.
 */
#include "app/GameApp.h"

int main(int argc, char** argv) {
    return app::GameApp::Main(argc, argv);
}
