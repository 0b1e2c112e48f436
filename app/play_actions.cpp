/*
 * Keeps the play actions of the current puzzle sorted by next trigger and fires them as time
 * passes and cells fill. assign takes the reader's list and rebases it. take_due_timer and
 * take_due_cell then hand out at most one due action per call, moving it on or removing it and
 * removing the actions its links name. Completion actions never trigger by value and stay until
 * cleared.
 */
#include "app/play_actions.h"

#include <algorithm>

namespace app {

namespace {

bool without_limit(const PlayAction& action) {
    return action.repeats <= 0;
}

// How many steps lie between the trigger and `value` (the trigger reached
// counts as one); 0 when the value is still short of it.
std::int64_t steps_reached(const PlayAction& action, std::int64_t value) {
    // Example: next_trigger 30001, step 30000 and value 95000 give 64999/30000+1 = 3, for the
    // triggers at 30001, 60001 and 90001.
    if (action.step <= 0 || value < action.next_trigger) return 0;
    return (value - action.next_trigger) / action.step + 1;
}

// Uses up what `value` has passed, as if the action had fired that often:
// false when nothing is left of it.
bool pass(PlayAction& action, std::int64_t value) {
    const std::int64_t reached = steps_reached(action, value);
    if (reached == 0) return true;
    if (!without_limit(action)) {
        // An action with no more repeats than the steps passed is used up, and rebase removes it.
        if (action.repeats <= reached) return false;
        action.repeats -= static_cast<std::int32_t>(reached);
    }
    action.next_trigger += reached * action.step;
    return true;
}

}  // namespace

void PlayActions::assign(std::vector<PlayAction> actions, const PuzzleProgress& progress) {
    actions_ = std::move(actions);
    rebase(progress);
}

void PlayActions::rebase(const PuzzleProgress& progress) {
    std::erase_if(actions_, [&progress](PlayAction& action) {
        switch (action.kind) {
            case PlayActionKind::Cell:
                // Cell counts start from the givens, so a cell action counts only the cells the
                // player has filled.
                action.next_trigger = progress.givens + action.step;
                return !pass(action, progress.filled);
            case PlayActionKind::Timer:
                // Timers keep the next_trigger they carry, so the reader's value is where their
                // counting starts.
                return !pass(action, progress.elapsed);
            case PlayActionKind::Completion:
                break;
        }
        return false;
    });
    sort();
}

std::optional<PlayAction> PlayActions::completion() const {
    for (const PlayAction& action : actions_)
        if (action.kind == PlayActionKind::Completion) return action;
    return std::nullopt;
}

std::optional<PlayAction> PlayActions::take_due_timer(std::int64_t elapsed) {
    return take_due(PlayActionKind::Timer, elapsed);
}

std::optional<PlayAction> PlayActions::take_due_cell(int filled) {
    return take_due(PlayActionKind::Cell, filled);
}

std::optional<PlayAction> PlayActions::take_due(PlayActionKind kind, std::int64_t value) {
    const auto first = std::ranges::find(actions_, kind, &PlayAction::kind);
    // The list is sorted by next_trigger, so the first action of a kind is that kind's earliest.
    if (first == actions_.end() || value < first->next_trigger) return std::nullopt;
    PlayAction fired = *first;
    if (!without_limit(*first) && first->repeats <= 1) {
        actions_.erase(first);
    } else {
        if (!without_limit(*first)) --first->repeats;
        // Every trigger the value has passed is skipped, so a late call fires once: from 30001 at
        // 95000, the next trigger becomes 120001.
        first->next_trigger += steps_reached(*first, value) * first->step;
        // The links are cancelled once.
        first->links.clear();
        sort();
    }
    // The fired copy still holds its links, so they are cancelled after the list is updated.
    cancel(fired.links);
    return fired;
}

void PlayActions::cancel(const std::vector<PlayActionKey>& links) {
    for (const PlayActionKey& key : links)
        std::erase_if(actions_, [&key](const PlayAction& action) {
            return action.kind == key.kind && action.number == key.number;
        });
}

void PlayActions::sort() {
    // The sort is stable, so equal triggers keep the reader's order.
    std::ranges::stable_sort(actions_, {}, &PlayAction::next_trigger);
}

}  // namespace app
