#include "tests/window/ActionLog.h"

#include <csignal>
#include <cstring>
#include <utility>

#include <unistd.h>

#include "engine/Platform.h"
#ifdef VELMORA_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

const std::string* Dying = nullptr;

// Only write(2) here: the process may be dying of a corrupt heap.
void WriteOut(const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void PrintDyingLog() {
  if (Dying == nullptr) return;
  const std::string* text = std::exchange(Dying, nullptr);
  static constexpr char Title[] = "\nThe window exerciser's process dies. ";
  WriteOut(Title, std::strlen(Title));
  WriteOut(text->data(), text->size());
}

void OnSignal(int number) {
  PrintDyingLog();
  // The system's own handling ends the process as the signal would have.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

TActionLog::~TActionLog() {
  if (Dying == &FText) Dying = nullptr;
}

void TActionLog::Begin(unsigned seed) {
  FText = "Seed " + std::to_string(seed) + ", actions:\n";
  FCount = 0;
  Dying = &FText;
}

void TActionLog::Add(int depth, const QString& action) {
  ++FCount;
  FText += std::string(static_cast<std::size_t>(2 * (depth + 1)), ' ') + std::to_string(FCount) + ". " +
           action.toStdString() + '\n';
}

QString TActionLog::Text() const {
  return QString::fromStdString(FText);
}

void TActionLog::PrintWhenDying() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
#ifdef VELMORA_ADDRESS_SANITIZER
  // The sanitizers report and end the process themselves; an abort() from the C library is no report of
  // theirs.
  __sanitizer_set_death_callback(PrintDyingLog);
  for (const int number : {SIGABRT}) std::signal(number, OnSignal);
#else
  for (const int number : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(number, OnSignal);
#endif
}
