// Gerolan: the desktop program. Creates the eight windows in their order and runs the message loop.
#include "app/GerolanApplication.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    gerolan::GerolanApplication app(argc, argv);
    gerolan::Program program(app);
    program.showMainWindow();
    return app.exec();
}
