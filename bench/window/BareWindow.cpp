// The yardstick: the least a program can do to show one frame in a window like the game's. It reports that
// frame as the probe does, then waits for the end of its input.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

#include "Seconds.h"

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);

    std::printf("{\"at\":%.6f,\"cpuSoFar\":%.6f,\"renderer\":\"%s\"}\n", Seconds(CLOCK_MONOTONIC),
                Seconds(CLOCK_THREAD_CPUTIME_ID), glGetString(GL_RENDERER));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}
