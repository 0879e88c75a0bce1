#include "app/Launch.h"

int main(int argc, char** argv) {
    return App::Launch(argc, argv, Platform::Flavour::Player);
}
