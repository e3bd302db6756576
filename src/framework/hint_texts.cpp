/*
 * Supplies the wording of the hints in two languages and the number of hints per stage. Count
 * works from ranges of the build index and never looks at the table, so the two have to be changed
 * together. HintMenu asks Count first, to know how many entries to lay out and how many saved keys
 * to read, and then asks Text for the wording. The table is constant once built, so the calls
 * depend on no order.
 */
#include "framework/hint_texts.h"

#include <map>
#include <utility>
#include <vector>

namespace HintTexts {
namespace {
using Hint = std::pair<const char*, const char*>;  // Japanese, English

// The table is built on the first call and kept for the rest of the run, so it does not depend on
// the order in which source files initialize their globals. The pairs can hold plain pointers
// because string literals live as long as the program.
const std::map<int, std::vector<Hint>>& Table() {
    // The key is the build index, not the stage number: stage 7 stands under 9. A hint's place in
    // its list is the k that HintMenu::HintKey saves unlocks under, so swapping two hints of a
    // stage would tie a player's unlock to the other text. Japanese comes first in each pair; the
    // compiler can't catch a swap, since both sides have the same type. A key may appear once, as
    // a map keeps a single entry for it.
    static const std::map<int, std::vector<Hint>> table = {
        {3,  // stage 1
         {{"ねこじゃらしをゲットするにゃ！", "Get the catnip!"}}},
        {4,  // stage 2
         {{"エサ台のマークに注目にゃ！", "Look at the markings on the bait stand"}}},
        {5,  // stage 3
         {{"マンホールを穴にかぶせるにゃ！", "Put a manhole over the hole!"}}},
        {6,  // stage 4
         {{"足あとの色に注目にゃ！", "Look at the color of the footprints!"}}},
        {7,  // stage 5
         {{"しばらく待って信号を切りかえるにゃ！", "Wait a while and switch the signal!"}}},
        {8,  // stage 6
         {{"よそのこねこをタッチしないようにするにゃ！", "Don't touch another kitten!"}}},
        {9,  // stage 7
         {{"10円玉をひろうにゃ！", "Pick up a coin!"},
          {"店から音が聞こえたらかぎで開けるにゃ！", "If you hear a sound from the store, unlock the door!"}}},
        {10,  // stage 8
         {{"スイッチで信号を切りかえるにゃ！", "Use button to switch the signal!"},
          {"少し待つといいことあるにゃ！", "Wait a little time"}}},
        {11,  // stage 9
         {{"トラックの絵に注目にゃ！", "Look at the picture of the truck!"},
          {"矢印の向きは順番を表すにゃ！", "The direction of the arrows represent the order to open box!"}}},
        {12,  // stage 10
         {{"黒ねこはマタタビが好きにゃ！", "Black cats like cat powder!"},
          {"店のとびらを開けるにゃ！", "Open the door!"}}},
        {13,  // stage 11
         {{"ペンキをゲットするにゃ！", "Let's get the paint!"},
          {"ペンキ屋から白いペンキをゲットするにゃ！", "Let's get the white paint from the paint store!"},
          {"白いペンキを道路に使うにゃ！", "Use white paint on the road!"}}},
        {14,  // stage 12
         {{"肉屋のかぎを探してとびらを開けるにゃ！", "Find the butcher's key and open the door!"},
          {"肉屋のかぎは小さい木の後ろにあるにゃ！", "The butcher's key is behind a small tree!"},
          {"肉屋の骨をエサ台におくにゃ！", "Let's put the butcher's bones on the bait stand!"}}},
        {15,  // stage 13
         {{"同じカードをそろえるにゃ！", "Get the cards with the same picture!"},
          {"こねこと同じ柄のカードをそろえるにゃ！", "Get a card with the same pattern as the kitten!"},
          {"茶色のねこのカードをそろえるにゃ！", "Let's get the brown cat cards together!"}}},
        {16,  // stage 14
         {{"ゴミをきちんと分別するにゃ！", "Let's separate the garbage properly!"},
          {"ゴミは全部で、ビン2つ、紙くず2つ、魚の骨の合計5つにゃ！", "A total of five pieces of trash, two bottles, two paper scraps, and fish bones!"},
          {"魚の骨は燃えるゴミにゃ！", "Fish bones are flammable garbage!"}}},
        {17,  // stage 15
         {{"スロットにコインを入れるにゃ！", "Put coins in the slot!"},
          {"同じマークになるようにそろえるにゃ！", "Get the same marks!"},
          {"コップに入った水のマークをそろえてあげるにゃ！", "Let's line up the water marks"}}},
        {18,  // stage 16
         {{"9マスのたて列、よこ列、ななめ列の3つの数字の合計を同じにするにゃ！", "To make the sum of three numbers same in a 9-square column!"},
          {"6,4と真ん中の空欄の数字を3つ足すと15になるにゃ！", "6,4 and the three blank numbers in the middle add up to 15!"},
          {"正解の数字は5にゃ！", "The correct number is 5!"}}},
        {19,  // stage 17
         {{"道路に文字を入れて車を止めるにゃ！", "Put the letters on the road and pull over!"},
          {"POSTの文字はアイテムとしてゲットできるにゃ！", "POST letters can be gotten as an item!"},
          {"POSTの文字をSTOPに並べかえて道路に並べるにゃ！", "Rearrange the letters in POST to STOP and line the road!"}}},
        {20,  // stage 18
         {{"バケツに水道の水をくむにゃ！", "Get a bucket of tap water!"},
          {"右上の歯車ボタンから水道のふたをとってつけるにゃ！", "Grab the water lid from the top right gear button and put it on!"},
          {"水が流れたらそれをバケツでくむにゃ！", "If the water flows, fetch it in a bucket!"}}},
        {21,  // stage 19
         {{"あみだくじを見るにゃ！", "Look at the Amida lottery!!"},
          {"それぞれあみだくじでたどった先のねこが待ちかまえているにゃ！", "There are cats waiting for you at the end of each Amida lottery!"},
          {"正解はみどりのボタンにゃ！", "The correct answer is green button!"}}},
        {22,  // stage 20
         {{"本屋から本をとるにゃ！", "Get the book from the bookstore!"},
          {"ぼくの色と同じ本をとるにゃ！", "Take the same book as my pattern color"},
          {"あみにマッチをつけた後に魚をおくにゃ！", "Put the fish on the net after putting a match on it!"}}},
        {23,  // stage 21
         {{"信号はボタンを押して止めるにゃ！", "The signal to push the button to stop!"},
          {"マンホールのふたをゲットするにゃ！", "Get the manhole cover!"},
          {"手前の穴にふたをするにゃ！", "Put the manhole on the hole in front of you!"}}},
        {24,  // stage 22
         {{"招きねこにかんづめを置くにゃ！", "Put the canned goods on the cat!"},
          {"かぎをくらに使うといいことあるにゃ！", "Use the keys in the warehouse!"},
          {"黒い銅像を神社にかざるにゃ！", "Black statue at the shrine!"}}},
        {25,  // stage 23
         {{"アルファベットに注目するにゃ！", "Look at the alphabet!"},
          {"数字はアルファベットの順番に関係あるにゃ！", "Numbers are related to the order of the alphabet!"},
          {"正解はCUP（カップ）にゃ！", "The correct answer is CUP!"}}},
        {26,  // stage 24
         {{"白ねこがねだっているアイテムをあげるにゃ！", "Give the item the white cat is begging for!"},
          {"ぼうしは店の看板からとるにゃ！", "Get the hat from a store sign!"},
          {"信号のボタンは押さないままにしとくにゃ！", "Don't press the signal button!"}}},
        {27,  // stage 25
         {{"ねこは5匹いたにゃ！", "There were five cats!"},
          {"お店のマークは肉にゃ！", "The store's markings are meat!"},
          {"黒ねこはねこじゃらしを持ってたにゃ！", "Black cat had catnip!"}}},
        {28,  // stage 26
         {{"ゴールの位置をずらすにゃ！", "Move the goalposts!"},
          {"ペンキ屋の横のポスターをとるにゃ！", "Take the poster next to the paint shop!"},
          {"とったポスターを黒板にはるにゃ！", "Hang up on the blackboard!"}}},
        {29,  // stage 27
         {{"白い枠に信号を変える機械を置くにゃ！", "Put the signal button on the white frame!"},
          {"ツリーに飾ってある棒は全部ハズレにゃ！", "All the sticks on the tree are a hindrance!"},
          {"トナカイのプレゼントを白いわくに入れると・・・？", "Reindeer gifts in a white frame...?"}}},
        {30,  // stage 28
         {{"お店の看板がちがうにゃ！", "The store's signage is different!"},
          {"ぼうしの色がちがうにゃ！", "The hat is a different color!"},
          {"電柱のもようがちがうにゃ！", "The pattern of poles is different!"}}},
        {31,  // stage 29
         {{"スマホを地面にドラッグしてみるにゃ！", "Drag the smartphone to the ground!"},
          {"茶色のねこのマークを探してタッチするにゃ！", "Look for the brown cat symbol and touch it!"},
          {"こねこはかべの上にいるにゃ！", "The kitten is on the top right wall!"}}},
        {32,  // stage 30
         {{"またたびを花屋の左側の植木からとるにゃ！", "Take the cat powder from the small tree to the left of the flower shop!"},
          {"植木をずらしてあげるにゃ！", "Let's move the other small tree!"},
          {"またたびをエサ台に置くにゃ！", "Put catnips on the bait stand!"}}},
    };
    return table;
}
}  // namespace

// The tests run upwards, each relying on the one before: 5 passes the first and stops at the
// second with 1, 9 and 12 give 2, and 13 gives 3. These limits match the length of the lists in
// the table, so a hint added to stage 4 (index 6) would stay unused until its range here changes
// too.
int Count(int buildIndex) {
    if (buildIndex < 3) return 0;
    if (buildIndex <= 8) return 1;
    if (buildIndex <= 12) return 2;
    // There is no upper limit, so a stage added at index 33 counts as three hints with no change
    // here, but its texts must be added to the table.
    return 3;
}

std::string Text(int buildIndex, int k, bool japanese) {
    auto it = Table().find(buildIndex);
    // The end() test comes first because the iterator may be read only when an entry was found.
    // Text(3, 1, true) is empty, as stage 1 has one hint, and HintMenu::Hintotext then leaves its
    // label alone.
    if (it == Table().end() || k < 0 || k >= static_cast<int>(it->second.size())) return {};
    const Hint& h = it->second[k];
    // The chosen literal is copied into the returned string, so the caller may change it without
    // touching the table.
    return japanese ? h.first : h.second;
}
}  // namespace HintTexts
