/*
 * Hands the command line to App and returns its exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) {
  App app;
  return app.Run(argc, argv);
}
