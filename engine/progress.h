// Where a long engine job reports how far it got. The program turns the values
// into window events; a tool without a window ignores them.
#pragma once

namespace engine {

class ProgressReceiver {
  public:
    // A progress value 0-100 for the receiver identified by `tag`; never blocks.
    virtual void post(int tag, int value) = 0;
    // Drops values for `tag` posted but not yet delivered, so none arrives after
    // the job has ended.
    virtual void drop_pending(int tag) = 0;

  protected:
    ~ProgressReceiver() = default;
};

}  // namespace engine
