#pragma once

#include "engine/flow/Context.h"

namespace nuvo {

/// The signal's command row, whether or not it had one, so that several places can add commands to it.
template <class SignalType>
CommandRow& SafeBind(Context& context) {
  return context.On<SignalType>();
}

/// A row in place of the one that the context answers the key from, if there is one.
template <class Key>
Binding<Key> ReBind(Context& context) {
  context.Unbind<Key>();
  return context.Bind<Key>();
}

/// Class is a singleton of this context, and every request for Key, in any context, makes another.
template <class Key, class Class>
void Wire(Context& context) {
  context.Bind<Class>().Singleton();
  ReBind<Key>(context).template To<Class>().Shared();
}

}  // namespace nuvo
