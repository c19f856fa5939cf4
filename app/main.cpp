/*
 * Runs the main window's definition and returns the runtime's result as exit status.
 */
#include "MainWinDefinition.h"
#include "platform/FormsRuntime.h"

int main(int argc, char** argv)
{
    return glimmox::RunForms(glimmox::MainWinDefinition(), argc, argv);
}
