// The busy cursor over all of the program's windows while a long command runs.
#pragma once

namespace runtime {

// Shows the busy cursor from construction until destruction; it can be put
// away for a message in between and shown again.
class BusyCursor {
  public:
    BusyCursor() { show(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    ~BusyCursor() { hide(); }

    void show();
    void hide();

  private:
    bool shown_ = false;
};

}  // namespace runtime
