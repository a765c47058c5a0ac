#pragma once

class Model;
class Operator;
class Room;

namespace operator_list_view_impl {

// The first room whose talkers are exactly the operator and the logged-in
// operator, or null; none with the logged-in operator itself.
Room* privateRoomWith(const Model* model, const Operator* op);

} // namespace operator_list_view_impl
