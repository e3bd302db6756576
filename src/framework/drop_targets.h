/*
 * Turns trigger overlaps into flags that item releases can read without knowing the target object.
 * DropTarget hands each class's own table to DropTargetBase, which raises the flag matching a tag
 * on every stay and lowers the whole table on an exit. The flags are static, so all objects of a
 * class share them: an exit from one also lowers what another raised, until that one's next stay
 * callback raises it again. A new class must also join the ClearAll list in drop_targets.cpp, or
 * its flags would survive the reset for a new game.
 */
#pragma once
// The places in the street an item can be used on. Each class only records, in class-wide
// flags, which kind of item (by tag) overlaps one of its trigger areas now; any object
// leaving clears them all. A flag is its name in the class and its tag's row in `flags`.
#include "framework/drop_target_base.h"

// T is the deriving class itself, as in CatKuro : DropTarget<CatKuro>. This lets one Flags
// override reach each class's static table, so T must have a member named flags that the base can
// view as a span of TagFlag.
template <class T>
class DropTarget : public DropTargetBase {
protected:
    // The span only points at the static array, so nothing is copied and it stays valid for the
    // whole run.
    std::span<const TagFlag> Flags() const override { return T::flags; }
};

// The black cat.
class CatKuro : public DropTarget<CatKuro> {
public:
    static constexpr const char* className = "CatKuro";
    // Being static inline, the flag has one instance across the program however many sources
    // include this header, and it starts false. Sumaho::Dragged tests it before kabe2 and kabe3,
    // so this class wins when several are set.
    static inline bool kabe1;
    // The table is constant but the flags are not: it stores their addresses, through which the
    // base writes. The base stops at the first row with a matching tag, so a second row with the
    // same tag would never be reached.
    static constexpr TagFlag flags[] = {
        {"Sumaho", &kabe1},
    };
};

// The calico cat.
class CatMike : public DropTarget<CatMike> {
public:
    static constexpr const char* className = "CatMike";
    // Tested last of the three in Sumaho::Dragged, so it counts only while kabe1 and kabe2 are
    // down.
    static inline bool kabe3;
    static constexpr TagFlag flags[] = {
        {"Sumaho", &kabe3},
    };
};

// The white cat.
class CatSiro : public DropTarget<CatSiro> {
public:
    static constexpr const char* className = "CatSiro";
    // Tested after kabe1 and before kabe3 in Sumaho::Dragged.
    static inline bool kabe2;
    static constexpr TagFlag flags[] = {
        {"Sumaho", &kabe2},
    };
};

// The cats asking for a gift.
class CatYoukyuu : public DropTarget<CatYoukyuu> {
public:
    static constexpr const char* className = "CatYoukyuu";
    static inline bool uncorrect, dia, hat, ring;
    // The tag "False" is a plain string here, not a boolean; it raises uncorrect, while the other
    // tags each have a flag of their own.
    static constexpr TagFlag flags[] = {
        {"False", &uncorrect},
        {"Dia", &dia},
        {"Hat", &hat},
        {"Ring", &ring},
    };
};

// The stove.
class Conro : public DropTarget<Conro> {
public:
    static constexpr const char* className = "Conro";
    static inline bool sakana, match;
    static constexpr TagFlag flags[] = {
        {"Sakana", &sakana},
        {"Match", &match},
    };
};

// The utility pole.
class Denchu30 : public DropTarget<Denchu30> {
public:
    static constexpr const char* className = "Denchu30";
    static inline bool flowerW, flowerY, nekojarashi;
    // The tag is spelled "Nekojarasi" and the flag nekojarashi; the string has to match the
    // object's tag exactly.
    static constexpr TagFlag flags[] = {
        {"FlowerW", &flowerW},
        {"FlowerY", &flowerY},
        {"Nekojarasi", &nekojarashi},
    };
};

// The telephone.
class Denwa : public DropTarget<Denwa> {
public:
    static constexpr const char* className = "Denwa";
    static inline bool correct;
    static constexpr TagFlag flags[] = {
        {"En10", &correct},
    };
};

// The pipe.
class Dokan : public DropTarget<Dokan> {
public:
    static constexpr const char* className = "Dokan";
    static inline bool correct;
    // Nekojarasi's stage 1 row reads this flag.
    static constexpr TagFlag flags[] = {
        {"Nekojarasi", &correct},
    };
};

// The statue stand.
class Douzou : public DropTarget<Douzou> {
public:
    static constexpr const char* className = "Douzou";
    static inline bool douzou;
    static constexpr TagFlag flags[] = {
        {"Douzou", &douzou},
    };
};

// The non-burnable bin.
class Gomibako_Hunen : public DropTarget<Gomibako_Hunen> {
public:
    static constexpr const char* className = "Gomibako_Hunen";
    static inline bool correct, uncorrect;
    // Two tags share uncorrect, so a reader cannot tell which of them raised it. ClearFlags then
    // lowers it twice, which has no further effect.
    static constexpr TagFlag flags[] = {
        {"Hunen", &correct},
        {"SakanaBone", &uncorrect},
        {"Kanen", &uncorrect},
    };
};

// The burnable bin.
class Gomibako_Kanen : public DropTarget<Gomibako_Kanen> {
public:
    static constexpr const char* className = "Gomibako_Kanen";
    static inline bool correct, uncorrect;
    // "SakanaBone" raises correct here but uncorrect in Gomibako_Hunen, so the same object gets
    // opposite verdicts from the two classes.
    static constexpr TagFlag flags[] = {
        {"Kanen", &correct},
        {"SakanaBone", &correct},
        {"Hunen", &uncorrect},
    };
};

// The hole.
class Hole : public DropTarget<Hole> {
public:
    static constexpr const char* className = "Hole";
    static inline bool correct;
    // Manhole's stage 3 row reads this flag.
    static constexpr TagFlag flags[] = {
        {"Manhole", &correct},
    };
};

// The sign spot on the road.
class Hyousiki : public DropTarget<Hyousiki> {
public:
    static constexpr const char* className = "Hyousiki";
    static inline bool s, t, o, p;
    static constexpr TagFlag flags[] = {
        {"S", &s},
        {"T", &t},
        {"O", &o},
        {"P", &p},
    };
};

// The water tap.
class Jaguchi : public DropTarget<Jaguchi> {
public:
    static constexpr const char* className = "Jaguchi";
    static inline bool flowerW, flowerY, haguruma;
    static constexpr TagFlag flags[] = {
        {"FlowerW", &flowerW},
        {"FlowerY", &flowerY},
        {"Haguruma", &haguruma},
    };
};

// The blackboard.
class Kokuban : public DropTarget<Kokuban> {
public:
    static constexpr const char* className = "Kokuban";
    static inline bool poster, penkiW, penkiY;
    static constexpr TagFlag flags[] = {
        {"Poster", &poster},
        {"PenkiW", &penkiW},
        {"PenkiY", &penkiY},
    };
};

// The storehouse.
class Kura : public DropTarget<Kura> {
public:
    static constexpr const char* className = "Kura";
    static inline bool key;
    static constexpr TagFlag flags[] = {
        {"Key", &key},
    };
};

// The magic square.
class Mahoujin : public DropTarget<Mahoujin> {
public:
    static constexpr const char* className = "Mahoujin";
    static inline bool moji4, moji5, moji6;
    // The tags are strings holding a digit, not numbers, so "4" raises moji4.
    static constexpr TagFlag flags[] = {
        {"4", &moji4},
        {"5", &moji5},
        {"6", &moji6},
    };
};

// The puddle.
class Mizutamari : public DropTarget<Mizutamari> {
public:
    static constexpr const char* className = "Mizutamari";
    static inline bool baketu;
    static constexpr TagFlag flags[] = {
        {"Baketu", &baketu},
    };
};

// The postbox.
class Post : public DropTarget<Post> {
public:
    static constexpr const char* className = "Post";
    static inline bool tegami;
    static constexpr TagFlag flags[] = {
        {"Tegami", &tegami},
    };
};

// The road marking.
class RoadMoji : public DropTarget<RoadMoji> {
public:
    static constexpr const char* className = "RoadMoji";
    static inline bool correct, uncorrectP, uncorrectY;
    // "PenkiP" and "PenkiY" keep separate flags, so a reader can tell which one overlapped.
    static constexpr TagFlag flags[] = {
        {"PenkiW", &correct},
        {"PenkiP", &uncorrectP},
        {"PenkiY", &uncorrectY},
    };
};

// The offertory box.
class Saisenbako : public DropTarget<Saisenbako> {
public:
    static constexpr const char* className = "Saisenbako";
    static inline bool en10, en100, en500, en1000;
    static constexpr TagFlag flags[] = {
        {"En10", &en10},
        {"En100", &en100},
        {"En500", &en500},
        {"En1000", &en1000},
    };
};

// The dog's dish.
class SaraDog : public DropTarget<SaraDog> {
public:
    static constexpr const char* className = "SaraDog";
    static inline bool bone;
    static constexpr TagFlag flags[] = {
        {"Bone", &bone},
    };
};

// The wrong dish.
class SaraNG : public DropTarget<SaraNG> {
public:
    static constexpr const char* className = "SaraNG";
    static inline bool uncorrect, uncorrect1;
    // "Sakana" raises uncorrect, which Sakana's second stage 2 row reads; "Matatabi" has its own
    // flag, so it cannot set off that row.
    static constexpr TagFlag flags[] = {
        {"Sakana", &uncorrect},
        {"Matatabi", &uncorrect1},
    };
};

// The right dish.
class SaraOK : public DropTarget<SaraOK> {
public:
    static constexpr const char* className = "SaraOK";
    static inline bool correct, uncorrect, sakanaBone, momo, tomato, beer, water, sake;
    // "Matatabi" raises uncorrect here but uncorrect1 in SaraNG, so rows for the two classes must
    // name different flags. Sakana's first stage 2 row reads correct, and so takes precedence over
    // SaraNG::uncorrect when both are up.
    static constexpr TagFlag flags[] = {
        {"Sakana", &correct},
        {"Matatabi", &uncorrect},
        {"SakanaBone", &sakanaBone},
        {"Momo", &momo},
        {"Tomato", &tomato},
        {"Beer", &beer},
        {"Water", &water},
        {"Sake", &sake},
    };
};

// The slot machine.
class Slotte : public DropTarget<Slotte> {
public:
    static constexpr const char* className = "Slotte";
    static inline bool en100;
    static constexpr TagFlag flags[] = {
        {"En100", &en100},
    };
};

// The shop door.
class Store : public DropTarget<Store> {
public:
    static constexpr const char* className = "Store";
    static inline bool correct;
    // The tag "Key" also raises Kura::key; the flags are separate, so a row chooses the place by
    // the class it names.
    static constexpr TagFlag flags[] = {
        {"Key", &correct},
    };
};

// The offering table.
class Table : public DropTarget<Table> {
public:
    static constexpr const char* className = "Table";
    static inline bool flowerW, flowerY, sakana;
    static constexpr TagFlag flags[] = {
        {"FlowerW", &flowerW},
        {"FlowerY", &flowerY},
        {"Sakana", &sakana},
    };
};

// The white frame.
class Waku27 : public DropTarget<Waku27> {
public:
    static constexpr const char* className = "Waku27";
    static inline bool stick, candy, sigStick, sigKikai, sigButton, present;
    // Six tags map to six flags; since a stay only sets, several can be up at once, and then the
    // order of the reader's rows decides.
    static constexpr TagFlag flags[] = {
        {"Stick", &stick},
        {"Candy", &candy},
        {"SigStick", &sigStick},
        {"SigKikai", &sigKikai},
        {"SigButton", &sigButton},
        {"Present", &present},
    };
};
