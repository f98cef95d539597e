#pragma once
// The desktop stand-in of a full-screen ad: an overlay labelled "Test ad" over the whole window. While it is
// up the engine is frozen (game time and input stand still, as under a real full-screen ad); the overlay
// itself runs on the real frame time the pump gives it, and closes after kSeconds or at a click. Main thread.
#include <functional>
#include <string>

namespace sdk {

class Overlay {
public:
    static constexpr float kSeconds = 3.0f;
    static constexpr const char* kTitle = "Test ad";

    static Overlay& Get();

    // Opens the overlay with a line telling what it stands for (format and network). `onClosed` runs on the
    // main thread when it closes, with the engine unfrozen again. False, and nothing opened, while another
    // overlay is up.
    bool Open(std::string detail, std::function<void()> onClosed);
    bool isOpen() const { return open_; }
    const std::string& detail() const { return detail_; }
    float remaining() const { return static_cast<float>(kSeconds - shown_); }

    // What a click on the overlay does: closes it now.
    void Skip();
    // The pump, once per frame.
    void Update(float realDeltaTime);
    // Engine shutdown: closes it without calling back.
    void Close();

private:
    Overlay() = default;
    void Finish();
    bool open_ = false;
    double shown_ = 0;      // real seconds it has been up
    bool pressed_ = false;  // a press began while it was up
    std::string detail_;
    std::function<void()> onClosed_;
};

}  // namespace sdk
