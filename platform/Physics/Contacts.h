#pragma once

/// Keeps the pairs of colliders that touch, and tells their objects.
namespace Platform::Contacts {

/// Looks at what has moved in this step, and delivers exits, then entries from the earliest on, then stays.
void Update();
/// Whether a contact's notice is on the stack.
bool IsDelivering();

} // namespace Platform::Contacts
