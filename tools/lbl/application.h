#pragma once
// The tool's Qt application: a core application for the commands that draw
// nothing, a GUI application (fonts, the printer driver) for those that draw.
// Starting the GUI takes a good part of a short job, so a print job into a
// file starts with the core application and raises it when it first draws.

namespace lbl::tool {

// Starts the application once; argc and argv must outlive it (main's). The
// application ends with the returned guard, when main returns.
struct ApplicationGuard {
  ApplicationGuard() = default;
  ApplicationGuard(const ApplicationGuard&) = delete;
  ApplicationGuard& operator=(const ApplicationGuard&) = delete;
  ~ApplicationGuard();
};
[[nodiscard]] ApplicationGuard start_application(int& argc, char** argv, bool gui);

// Makes the application a GUI application: the core application, if that is
// what runs, ends and a GUI application takes its place. Call it while no Qt
// object of the job lives (no serial port, no spooler document).
void use_gui_application();

}  // namespace lbl::tool
