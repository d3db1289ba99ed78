// The simulator's own windows that modules look up by class: the main
// window ("FS98MAIN") is a token of the host's, every other class none.
#pragma once

namespace simhost {

class Windows {
public:
    void* Find(const char16_t* className) const;
    void* MainWindow() const { return const_cast<char*>(&mainWindow_); }

private:
    char mainWindow_ = 0;
};

}  // namespace simhost
