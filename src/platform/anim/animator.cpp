#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/track_target.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"

namespace engine {

namespace {

// Frame times are floats: a 1 s state must end after sixty sixtieths, not one frame later
// because they added up to 0.99999994.
constexpr float kTimeSlack = 1e-5f;

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

const AnimationState* AnimatorController::find(std::string_view name) const {
  for (const AnimationState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

Animator::Animator(const Animator& other)
    : Cloneable(other), controller(other.controller), unscaledTime(other.unscaledTime) {
  if (!other.started_) state_ = other.state_;
}

void Animator::play(std::string_view name) {
  if (!controller || !controller->find(name)) {
    warnOnce("play\n" + std::string(name), "animator on " + quoted(gameObject().name()) +
                                               ": there is no state " + quoted(name) +
                                               " to play; it goes on as it was");
    return;
  }
  enter(std::string(name));
}

void Animator::enter(const std::string& state) {
  state_ = state;
  time_ = 0;
  startDue_ = true;
  finished_ = false;
  ++plays_;
}

void Animator::advance(float dt) {
  if (!controller) return;
  if (!started_) {
    started_ = true;
    const std::string& first = controller->defaultState;
    if (state_.empty() && !first.empty()) {
      if (controller->find(first))
        enter(first);
      else
        warnOnce("default", "animator on " + quoted(gameObject().name()) + ": its default state " +
                                quoted(first) + " does not exist");
    }
  }
  float seconds = dt > 0 ? dt : 0;  // a NaN frame time is no time at all
  // States that end at once (zero lengths whose `next` leads back) must not spin forever:
  // each step hands on at most once per state.
  for (size_t hops = 0; controller && hops <= controller->states.size(); ++hops) {
    // Held while the state runs: an event may hand this animator another controller.
    std::shared_ptr<const AnimatorController> current = controller;
    const AnimationState* state = current->find(state_);
    if (!state || finished_) return;
    std::optional<float> left = run(*state, seconds);
    if (!left) return;
    seconds = *left;
  }
}

std::optional<float> Animator::run(const AnimationState& state, float seconds) {
  float speed = state.speed > 0 ? state.speed : 0;
  float length = state.length > 0 ? state.length : 0;
  float step = seconds * speed;
  if (!(step > 0)) {
    // No time passes (time scale 0, a paused state): the pose stands, no event is due.
    applyTracks(state);
    return std::nullopt;
  }
  std::vector<bool> called(state.events.size(), false);
  float from = time_;
  float to = from + step;
  bool fromStart = startDue_;
  startDue_ = false;  // an event that plays a state sets it again for that state

  if (state.loop) {
    if (length <= 0) {  // nothing to loop over: the start's events once, then it stands
      time_ = 0;
      applyTracks(state);
      if (fromStart) fireEvents(state, 0, 0, true, called);
      return std::nullopt;
    }
    float wraps = to >= length - kTimeSlack ? std::floor((to + kTimeSlack) / length) : 0;
    float now = to - wraps * length;
    time_ = now > 0 && now < length ? now : 0;
    applyTracks(state);
    if (!fireEvents(state, from, wraps > 0 ? length : to, fromStart, called) || wraps == 0)
      return std::nullopt;
    // After the wrap the next round starts at 0 again; a step longer than a round has passed
    // every event, but each is called only once.
    fireEvents(state, 0, wraps > 1 ? length : time_, true, called);
    return std::nullopt;
  }

  bool ends = to >= length - kTimeSlack;
  time_ = ends ? length : to;
  applyTracks(state);
  if (!fireEvents(state, from, time_, fromStart, called) || !ends) return std::nullopt;
  if (state.next.empty()) {
    finished_ = true;
    return std::nullopt;
  }
  if (!controller || !controller->find(state.next)) {
    warnOnce("next\n" + state.name, "animator on " + quoted(gameObject().name()) + ": state " +
                                        quoted(state.name) + " goes on with " + quoted(state.next) +
                                        ", which does not exist; it stays at its end");
    finished_ = true;
    return std::nullopt;
  }
  float left = (to - length) / speed;
  enter(state.next);
  return left > 0 ? left : 0.0f;
}

const std::vector<GameObject*>& Animator::trackTargets(const AnimationState& state) {
  GameObject& self = gameObject();
  uint64_t version = self.world().hierarchyVersion();
  if (targets_.state == &state && targets_.controller == controller && targets_.hierarchyVersion == version &&
      targets_.objects.size() == state.tracks.size())
    return targets_.objects;
  targets_.controller = controller;
  targets_.state = &state;
  targets_.hierarchyVersion = version;
  targets_.objects.clear();
  for (const AnimationTrack& track : state.tracks)
    targets_.objects.push_back(findTrackTarget(self, track.path));
  return targets_.objects;
}

void Animator::applyTracks(const AnimationState& state) {
  GameObject& self = gameObject();
  const std::vector<GameObject*>& targets = trackTargets(state);
  for (size_t i = 0; i < state.tracks.size(); ++i) {
    const AnimationTrack& track = state.tracks[i];
    GameObject* target = targets[i];
    if (!target) {
      warnOnce("path\n" + track.path, "animator on " + quoted(self.name()) + ": state " + quoted(state.name) +
                                          " animates " + quoted(track.path) + ", which is not there");
      continue;
    }
    if (!applyTrack(track, *target, time_))
      warnOnce("part\n" + track.path, "animator on " + quoted(self.name()) + ": state " + quoted(state.name) +
                                          " tints or swaps the picture of " + quoted(target->name()) +
                                          ", which has no SpriteRenderer or Image");
  }
}

bool Animator::fireEvents(const AnimationState& state, float from, float to, bool fromStart,
                          std::vector<bool>& called) {
  std::vector<size_t> due;
  for (size_t i = 0; i < state.events.size(); ++i) {
    float t = state.events[i].time;
    if (!called[i] && (t > from || (fromStart && t >= from)) && t <= to) due.push_back(i);
  }
  std::stable_sort(due.begin(), due.end(),
                   [&](size_t a, size_t b) { return state.events[a].time < state.events[b].time; });
  unsigned plays = plays_;
  for (size_t i : due) {
    called[i] = true;
    callEvent(state, state.events[i]);
    // The event played a state (that one takes over from its start) or switched us off.
    if (plays_ != plays || !isActiveAndEnabled() || gameObject().destroyPending()) return false;
  }
  return true;
}

void Animator::callEvent(const AnimationState& state, const AnimationEvent& event) {
  GameObject& self = gameObject();
  // A method may add or remove behaviours, so the receivers are a snapshot of handles.
  std::vector<ComponentRef<Behaviour>> receivers;
  for (Behaviour* b : self.getAll<Behaviour>()) receivers.emplace_back(b);
  bool taken = false;
  for (auto& ref : receivers)
    if (Behaviour* b = ref.get(); b && !b->destroyPending())
      taken = b->callMethod(event.method, event.argument) || taken;
  if (!taken)
    warnOnce("event\n" + state.name + "\n" + event.method,
             "animator on " + quoted(self.name()) + ": event " + quoted(event.method) + " of state " +
                 quoted(state.name) + " finds no behaviour on the object with that method" +
                 (event.argument ? "" : " (or it needs an int argument)"));
}

void Animator::warnOnce(const std::string& key, const std::string& message) {
  if (!warned_.first(key)) return;
  if (gameObject().world().hasEngine()) gameObject().engine().log().warning(message);
}

}  // namespace engine
