// soak-save-check: compares the save a soak run left (as XML from
// picture-cross-save dump) with the model of what the run played. Prints
// the saved figures, then every disagreement; exits 1 when there is one.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "tests/tools/replay/soak_model.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soak-save-check MODEL SAVE.xml\n");
        return 2;
    }
    std::ifstream modelFile(argv[1]);
    std::ostringstream modelText;
    modelText << modelFile.rdbuf();
    replay::soak::SoakModel model;
    std::string error;
    if (!modelFile || !replay::soak::readModel(modelText.str(), model, error)) {
        std::fprintf(stderr, "soak-save-check: the model \"%s\" cannot be read %s\n", argv[1], error.c_str());
        return 1;
    }
    pugi::xml_document save;
    if (!save.load_file(argv[2])) {
        std::fprintf(stderr, "soak-save-check: the save \"%s\" is no XML\n", argv[2]);
        return 1;
    }
    for (const std::string& line : replay::soak::describeSave(model, save)) {
        std::printf("save: %s\n", line.c_str());
    }
    const auto problems = replay::soak::checkSave(model, save);
    for (const std::string& problem : problems) {
        std::printf("save check: %s\n", problem.c_str());
    }
    std::printf("save check: %s\n", problems.empty() ? "agrees with the model" : "FAILED");
    return problems.empty() ? 0 : 1;
}
