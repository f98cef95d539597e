// A reference for the start-up benchmark: the least a program on SDL2 and SDL_ttf does to show text. It
// opens a window with a renderer, draws one line in the game's font, presents it and quits.
//
//   ref_text_window FONT_FILE
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ref_text_window FONT_FILE\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "ref_text_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("text", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[1], 48);
    SDL_Surface* text =
        font ? TTF_RenderUTF8_Blended(font, "Loading", SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Texture* texture = renderer && text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    const bool drawn = texture != nullptr;
    if (drawn) {
        const SDL_Rect where{40, 40, text->w, text->h};
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &where);
        SDL_RenderPresent(renderer);
    } else {
        std::fprintf(stderr, "ref_text_window: %s\n", SDL_GetError());
    }
    if (texture) SDL_DestroyTexture(texture);
    if (text) SDL_FreeSurface(text);
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return drawn ? 0 : 1;
}
