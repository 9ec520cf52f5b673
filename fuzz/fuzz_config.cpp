// Arbitrary text as Quarrion.ini: every value read must be one the game accepts, and rewriting
// the text must keep it readable, the play controls included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/settings/config.h"
#include "fuzz/fuzz_target.h"

QUARRION_FUZZ_TARGET(QuarrionFuzzConfig) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const quarrion::Config config = quarrion::ParseConfig(text, "/nowhere/");
  if (config.speed < 0 || config.speed > 24 || config.zoom > 2 || config.language > 2) std::abort();
  if (config.musicVolume > 100 || config.effectsVolume > 100) std::abort();
  // no key or pad button read may belong to two actions
  for (const quarrion::ActionBinding& binding : config.controls.actions) {
    for (const quarrion::KeyCode key : binding.keys)
      if (key != quarrion::kNoKey && !quarrion::IsUsableKey(key)) std::abort();
    for (const quarrion::KeyCode key : binding.keys)
      if (key != quarrion::kNoKey && &config.controls[*quarrion::ActionOfKey(config.controls, key)] != &binding)
        std::abort();
    if (binding.pad != quarrion::PadButton::None &&
        &config.controls[*quarrion::ActionOfPadButton(config.controls, binding.pad)] != &binding)
      std::abort();
  }
  const std::string rewritten = quarrion::UpdateConfigText(text, config);
  const quarrion::Config again = quarrion::ParseConfig(rewritten, "/nowhere/");
  if (again.speed != config.speed || again.zoom != config.zoom || again.language != config.language) std::abort();
  if (again.controls != config.controls || again.effectsVolume != config.effectsVolume) std::abort();
  return 0;
}
