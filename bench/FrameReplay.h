/*
 * Captures the triangles and UI batches of one rendered frame on construction, and submits them
 * again on each Draw without running the game's drawing code. World geometry is copied after the
 * frame, while the UI comes through a recorder attached during it. Draw submits the world first,
 * so the UI lands on top.
 */
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/FrameGeometry.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

// One frame's draw calls, recorded once and replayed straight to SDL_RenderGeometry: the limit a frame of
// the game's own drawing is measured against.
struct FrameReplay {
    std::vector<SDL_Vertex> Triangles;
    std::vector<Engine::GeometryBatch> Batches;
    std::vector<Engine::RecordedBatch> Ui;

    FrameReplay(Engine::Runtime& runtime, Engine::RenderSystem& render) {
        auto& ui = runtime.GetSystem<Engine::UiSystem>();
        ui.DrawContext().SetRecorder(&Ui);
        render.DrawFrame();
        // Detached so that later frames do not record into this object.
        ui.DrawContext().SetRecorder(nullptr);
        Triangles = render.LastGeometry().LastSubmitted();
        Batches = render.LastGeometry().LastBatches();
    }
    size_t UiTriangles() const {
        size_t n = 0;
        for (auto& b : Ui)
            n += b.Vertices.size();
        // Vertices are not shared between triangles: 12 of them count as 4.
        return n / 3;
    }
    void Draw(SDL_Renderer* r) const {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const auto& batch : Batches) {
            SDL_SetRenderDrawBlendMode(r, batch.Blend);
            SDL_RenderGeometry(r, nullptr, Triangles.data() + batch.First, static_cast<int>(batch.Count),
                               nullptr, 0);
        }
        for (auto& b : Ui)
            SDL_RenderGeometry(r, b.Texture, b.Vertices.data(), static_cast<int>(b.Vertices.size()), nullptr,
                               0);
        // SDL may queue draw calls; the flush submits them within this call.
        SDL_RenderFlush(r);
    }
};
