#pragma once
// The kinds of item a player drags out of the box. They share the drag and the release;
// what a release does in a stage is the rows that stage's scene builder gives the icon.
#include "framework/draggable_item.h"
#include "framework/sumaho.h"

class Baketu : public DraggableItem {};         // the bucket
class Bone : public DraggableItem {};           // the bone
class DenchuThings : public DraggableItem {};   // a thing for the utility pole
class DouzouCats : public DraggableItem {};     // the cat statue
class En10 : public DraggableItem {};           // the 10-yen coin
class En100 : public DraggableItem {};          // the 100-yen coin
class Ens : public DraggableItem {};            // a coin or note for the offering box
class FoodsNG : public DraggableItem {};        // the wrong food
class HunenObj : public DraggableItem {};       // non-burnable rubbish
class KanenObj : public DraggableItem {};       // burnable rubbish
class Key : public DraggableItem {};            // the key
class KokubanThings : public DraggableItem {};  // a thing for the blackboard
class ManekiThings : public DraggableItem {};   // an offering for the beckoning-cat table
class Manhole : public DraggableItem {};        // the manhole cover
class Matatabi : public DraggableItem {};       // the catnip
class Match : public DraggableItem {};          // the match
class Mojis : public DraggableItem {};          // a letter tile
class Nekojarasi : public DraggableItem {};     // the cat teaser
class Nomimono : public DraggableItem {};       // a drink
class Numbers : public DraggableItem {};        // a number tile
class Penki : public DraggableItem {};          // a paint can
class Sakana : public DraggableItem {};         // the fish
class SakanaBone : public DraggableItem {};     // the fish bone
class Stage23FailObj : public DraggableItem {}; // a wrong gift for the cats
class Stage23Obj : public DraggableItem {};     // a gift for the cats
class Stage27Obj : public DraggableItem {};     // a thing for the white frame
class Tegami : public DraggableItem {};         // the letter
class Totte : public DraggableItem {};          // a candidate handle for the water tap
