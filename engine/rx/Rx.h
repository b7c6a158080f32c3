#pragma once

// The whole reactive-streams layer in one include.
#include "engine/rx/Disposable.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/FromEvent.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/operators/CombineLatest.h"
