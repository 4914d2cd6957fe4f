// The tracer behind scripts/trace-touch: it runs a program under ptrace and, between the start of a given touch and
// the first commit of the save after a level's end, writes each entry into a function of the game with the game
// function that called it (walking the frame pointers past the engine's and the templates' frames), or -1 when the
// engine called it within a turn of the loop or a touch and -2 when the playtest tool's driver did, and the engine's
// frames between the two (an event's delivery, a tween's end). It marks the start of each turn of the loop (TURN) and
// of each delivery of a touch (INPUT).
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

enum Kind { MAIN_BP = 1, TOUCH_BP, STEP_BP, END_BP, COMMIT_BP, GAME_BP };
typedef struct {
    uint64_t addr;
    int kind, index, armed;
    unsigned char original;
} Breakpoint;
typedef struct {
    uint64_t start, size;
    int game;
} Symbol;

static Breakpoint* breakpoints;
static int breakpointCount, breakpointCapacity;
static uint64_t* keys;
static int* values;
static size_t tableSize;
static Symbol* symbols;
static int symbolCount;
static int memory;
static pid_t child;
/// Where the engine's loop and its touches run: a frame inside either is the engine's, not the driver's.
static uint64_t engineBase, engineEnd, stepStart, stepEnd, touchStart, touchEnd;

static size_t slot(uint64_t key) {
    return (key * 11400714819323198485ull) & (tableSize - 1);
}
static void put(uint64_t key, int value) {
    size_t i = slot(key);
    while (keys[i])
        i = (i + 1) & (tableSize - 1);
    keys[i] = key;
    values[i] = value;
}
static int find(uint64_t key) {
    for (size_t i = slot(key); keys[i]; i = (i + 1) & (tableSize - 1))
        if (keys[i] == key)
            return values[i];
    return -1;
}
static int add(uint64_t addr, int kind, int index) {
    if (breakpointCount == breakpointCapacity) {
        breakpointCapacity = breakpointCapacity ? breakpointCapacity * 2 : 4096;
        breakpoints = realloc(breakpoints, breakpointCapacity * sizeof *breakpoints);
    }
    breakpoints[breakpointCount] = (Breakpoint){addr, kind, index, 0, 0};
    put(addr, breakpointCount);
    return breakpointCount++;
}
static void arm(int i) {
    Breakpoint* b = &breakpoints[i];
    unsigned char trap = 0xcc;
    if (b->armed || pread(memory, &b->original, 1, b->addr) != 1)
        return;
    pwrite(memory, &trap, 1, b->addr);
    b->armed = 1;
}
static void disarm(int i) {
    Breakpoint* b = &breakpoints[i];
    if (b->armed)
        pwrite(memory, &b->original, 1, b->addr);
    b->armed = 0;
}
static uint64_t baseOf(const char* name) {
    char path[64], line[4096];
    uint64_t base = 0;
    snprintf(path, sizeof path, "/proc/%d/maps", child);
    FILE* maps = fopen(path, "r");
    while (fgets(line, sizeof line, maps)) {
        size_t n = strcspn(line, "\n"), m = strlen(name);
        line[n] = 0;
        if (n >= m && strcmp(line + n - m, name) == 0) {
            base = strtoull(line, 0, 16);
            break;
        }
    }
    fclose(maps);
    return base;
}
/// The game function that holds the address, -1 for none in the game's library and -3 for a template's frame there.
static int gameFunctionAt(uint64_t offset) {
    int low = 0, high = symbolCount - 1, found = -1;
    while (low <= high) {
        int middle = (low + high) / 2;
        if (symbols[middle].start <= offset) {
            found = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    if (found < 0 || offset >= symbols[found].start + symbols[found].size + 16)
        return -1;
    return symbols[found].game >= 0 ? symbols[found].game : -3;
}
enum { ENGINE_FRAMES = 8 };
/// The game function that called the function entered, or -1 when the engine did within a turn or a touch and -2
/// when the driver did; `engineAt` gets the offsets of the engine's frames between the entry and its caller (a
/// callback's, an event's), nearest first, ending in 0.
static int callerOf(const struct user_regs_struct* regs, uint64_t gameBase, uint64_t gameEnd, uint64_t* engineAt) {
    uint64_t address = 0, frame = regs->rbp;
    int inLoop = 0, engineFrames = 0;
    engineAt[0] = 0;
    pread(memory, &address, 8, regs->rsp);
    for (int depth = 0; depth < 64; depth++) {
        if (address && address < 0x700000000000ull)
            return inLoop ? -1 : -2;
        if (address >= gameBase && address < gameEnd) {
            int game = gameFunctionAt(address - 1 - gameBase);
            if (game >= 0)
                return game;
        } else if (address >= engineBase && address < engineEnd) {
            if (engineFrames < ENGINE_FRAMES) {
                engineAt[engineFrames++] = address - 1 - engineBase;
                engineAt[engineFrames] = 0;
            }
            inLoop |= (address > stepStart && address <= stepEnd) || (address > touchStart && address <= touchEnd);
        }
        uint64_t record[2] = {0, 0};
        if (frame <= regs->rsp || pread(memory, record, 16, frame) != 16 || record[0] <= frame)
            return -1;
        address = record[1];
        frame = record[0];
    }
    return -1;
}
static uint64_t hex(const char* text) {
    return strtoull(text, 0, 16);
}

int main(int argc, char** argv) {
    if (argc < 16) {
        fprintf(stderr,
                "usage: trace-touch SYMBOLS FIRST-TOUCH OUT MAIN ENGINE-SIZE TOUCH TOUCH-SIZE STEP STEP-SIZE END "
                "COMMIT PROGRAM-NAME -- PROGRAM...\n");
        return 2;
    }
    const int firstTouch = atoi(argv[2]);
    FILE* out = fopen(argv[3], "w");
    const uint64_t mainOffset = hex(argv[4]), engineSize = hex(argv[5]), touchOffset = hex(argv[6]);
    const uint64_t touchSize = hex(argv[7]), stepOffset = hex(argv[8]), stepSize = hex(argv[9]);
    const uint64_t endOffset = hex(argv[10]), commitOffset = hex(argv[11]);
    const char* programName = argv[12];
    char** program = argv + 14;

    FILE* list = fopen(argv[1], "r");
    char line[256];
    int capacity = 0, games = 0;
    while (fgets(line, sizeof line, list)) {
        if (symbolCount == capacity) {
            capacity = capacity ? capacity * 2 : 65536;
            symbols = realloc(symbols, capacity * sizeof *symbols);
        }
        unsigned long long start, size;
        int game;
        sscanf(line, "%llx %llx %d", &start, &size, &game);
        symbols[symbolCount++] = (Symbol){start, size, game};
        games += game >= 0;
    }
    fclose(list);
    tableSize = 1;
    while (tableSize < (size_t)(games + 16) * 4)
        tableSize <<= 1;
    keys = calloc(tableSize, sizeof *keys);
    values = calloc(tableSize, sizeof *values);

    child = fork();
    if (!child) {
        ptrace(PTRACE_TRACEME, 0, 0, 0);
        raise(SIGSTOP);
        execv(program[0], program);
        _exit(127);
    }
    int status;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, 0, PTRACE_O_TRACECLONE | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, child, 0, 0);
    waitpid(child, &status, 0);
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/mem", child);
    memory = open(path, O_RDWR);
    arm(add(baseOf(programName) + mainOffset, MAIN_BP, 0));

    uint64_t gameBase = 0, gameEnd = 0;
    int firstGame = 0, touches = 0, tracing = 0, ended = 0, lastBegan = -1;
    long entries = 0;
    ptrace(PTRACE_CONT, child, 0, 0);
    for (;;) {
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0 || ((WIFEXITED(status) || WIFSIGNALED(status)) && thread == child))
            break;
        if (!WIFSTOPPED(status))
            continue;
        const int signal = WSTOPSIG(status);
        if (signal != SIGTRAP || (status >> 16)) {
            ptrace(PTRACE_CONT, thread, 0, signal == SIGTRAP || signal == SIGSTOP ? 0 : signal);
            continue;
        }
        struct user_regs_struct regs;
        ptrace(PTRACE_GETREGS, thread, 0, &regs);
        const uint64_t at = regs.rip - 1;
        const int i = find(at);
        if (i < 0 || !breakpoints[i].armed) {
            if (i >= 0) {
                regs.rip = at;
                ptrace(PTRACE_SETREGS, thread, 0, &regs);
            }
            ptrace(PTRACE_CONT, thread, 0, i < 0 ? SIGTRAP : 0);
            continue;
        }
        const Breakpoint b = breakpoints[i];
        if (b.kind == MAIN_BP) {
            engineBase = baseOf("/libengine.so");
            engineEnd = engineBase + engineSize;
            gameBase = baseOf("/libgame.so");
            gameEnd = gameBase + symbols[symbolCount - 1].start + symbols[symbolCount - 1].size;
            touchStart = engineBase + touchOffset;
            touchEnd = touchStart + touchSize;
            stepStart = engineBase + stepOffset;
            stepEnd = stepStart + stepSize;
            arm(add(touchStart, TOUCH_BP, 0));
            arm(add(stepStart, STEP_BP, 0));
            arm(add(gameBase + endOffset, END_BP, 0));
            arm(add(engineBase + commitOffset, COMMIT_BP, 0));
            firstGame = breakpointCount;
            for (int s = 0; s < symbolCount; s++)
                if (symbols[s].game >= 0 && find(gameBase + symbols[s].start) < 0)
                    add(gameBase + symbols[s].start, GAME_BP, symbols[s].game);
        } else if (b.kind == TOUCH_BP) {
            if (touches == firstTouch && !tracing) {
                tracing = 1;
                fprintf(out, "TOUCH\n");
                for (int k = firstGame; k < breakpointCount; k++)
                    arm(k);
            }
            if (tracing)
                fprintf(out, "INPUT\n");
            // The phase is the first argument after `this`; 1 begins a touch.
            if ((int)regs.rsi == 1)
                lastBegan = touches;
            touches++;
        } else if (b.kind == STEP_BP) {
            if (tracing)
                fprintf(out, "TURN\n");
        } else if (b.kind == END_BP) {
            if (firstTouch < 0) {
                fprintf(out, "WINNING %d\n", lastBegan);
                break;
            }
            if (tracing && !ended) {
                ended = 1;
                fprintf(out, "END\n");
            }
        } else if (b.kind == COMMIT_BP) {
            if (ended) {
                fprintf(out, "COMMIT\n");
                break;
            }
        } else {
            uint64_t engineAt[ENGINE_FRAMES + 1];
            const int caller = callerOf(&regs, gameBase, gameEnd, engineAt);
            fprintf(out, "%d %d ", b.index, caller);
            fprintf(out, "%llx", (unsigned long long)engineAt[0]);
            for (int e = 1; engineAt[e - 1] && engineAt[e]; e++)
                fprintf(out, ",%llx", (unsigned long long)engineAt[e]);
            fputc('\n', out);
            entries++;
        }
        disarm(i);
        regs.rip = at;
        ptrace(PTRACE_SETREGS, thread, 0, &regs);
        ptrace(PTRACE_SINGLESTEP, thread, 0, 0);
        for (;;) {
            int stepped;
            if (waitpid(thread, &stepped, __WALL) != thread || !WIFSTOPPED(stepped))
                goto done;
            if (WSTOPSIG(stepped) == SIGTRAP)
                break;
            ptrace(PTRACE_SINGLESTEP, thread, 0, 0);
        }
        arm(i);
        ptrace(PTRACE_CONT, thread, 0, 0);
    }
done:
    fclose(out);
    kill(child, SIGKILL);
    fprintf(stderr, "trace-touch: %ld entries\n", entries);
    return 0;
}
