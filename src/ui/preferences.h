#pragma once
// What the player chooses for the program rather than for one game — the game speed and the
// autosave — kept between runs in the user's configuration folder and never in a save file. Until
// the program names its file, the choices live only in memory, which is what tests want.

#include <QString>

#include <memory>

class QSettings;

namespace xl::ui {

class Preferences {
public:
    static Preferences& instance();
    // The program's start: read from and write to this INI file from now on.
    void useFile(const QString& iniPath);
    // The file's place in the user's configuration folder (…/xingli/xingli.ini).
    static QString defaultFile();

    int gameSpeed() const { return gameSpeed_; }
    void setGameSpeed(int speed);
    bool autosave() const { return autosave_; }
    void setAutosave(bool on);

private:
    Preferences();
    ~Preferences();
    void store();

    std::unique_ptr<QSettings> file_;
    int gameSpeed_ = 1;
    bool autosave_ = false;
};

} // namespace xl::ui
