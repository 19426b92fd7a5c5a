#pragma once
// Golden images: frames drawn by the headless kit compared with committed pictures. A frame may
// differ by a few levels per channel on a few pixels; anything more fails and leaves the frame and
// a difference picture in the artifact folder. SH_UPDATE_GOLDEN=1 writes the frames as the new
// goldens, with a fingerprint of the files they were drawn from: when those files have changed
// since, the comparison would only measure the new artwork, so the test is skipped with a note
// until someone has looked at the new frames and written them again.

#include <string>
#include <vector>

#include "engine/image.h"

namespace sh::test {

class GoldenImages {
public:
    // `inputs` are files of the game folder the frames are drawn from, besides the code.
    GoldenImages(std::string goldenDir, std::string artifactDir, std::vector<std::string> inputs);

    // Writes the fingerprint when updating; otherwise an empty text when the recorded fingerprint
    // holds, else why the comparison is skipped.
    std::string checkInputs() const;

    // Compares (or, when updating, writes) the frame as `name`.png.
    void expect(const Image& frame, const std::string& name) const;

    static bool updating();

private:
    std::string fingerprint() const;

    std::string goldenDir_, artifactDir_;
    std::vector<std::string> inputs_;
};

}  // namespace sh::test
