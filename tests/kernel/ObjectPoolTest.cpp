/*
 * Checks the life of pooled copies: allocated from a template, released to wait, and handed out
 * again or destroyed. Destruction takes effect as frames run, so the tests step the engine before
 * looking at the references.
 */
#include "tests/support/KernelTest.h"

namespace nuvo {
namespace {

class ObjectPoolTest : public KernelTest {
 protected:
  ObjectPool& pool = mainContext.Get<ObjectPool>();
  const std::shared_ptr<Template> source = std::make_shared<Template>("Popup", Json::object());
};

TEST_F(ObjectPoolTest, HandsBackTheCopyThatWaitedLongest) {
  EXPECT_FALSE(pool.IsInPool(source));
  const Ref<Node> a = pool.Allocate(source), b = pool.Allocate(source), lost = pool.Allocate(source);
  EXPECT_TRUE(pool.IsInPool(source));
  b->SetParent(nullptr);
  // The queue starts as lost, b, a, because the second release of b is ignored. Once lost is
  // destroyed it is passed over, so b comes out before a, and not twice.
  for (const Ref<Node>& copy : {lost, b, b, a}) pool.Release(*copy);
  lost->Destroy();
  RunFrames();
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(b->Parent().Get(), &pool.GetNode());
  EXPECT_EQ(pool.Allocate(source).Get(), b.Get());
  EXPECT_EQ(pool.Allocate(source).Get(), a.Get());
  EXPECT_TRUE(a->IsActive() && pool.IsInstanceAllocated(*a));
}

TEST_F(ObjectPoolTest, DestroysWhatIsNoLongerItsOwn) {
  const Ref<Node> lent = pool.Allocate(source), waiting = pool.Allocate(source);
  pool.Release(*waiting);
  pool.RemoveFromPool(source);
  RunFrames();
  EXPECT_TRUE(lent && !waiting && !pool.IsInPool(source));
  // Its template has left the pool, so releasing this copy destroys it instead of keeping it.
  pool.Release(*lent);
  RunFrames();
  EXPECT_FALSE(lent);
}

TEST_F(ObjectPoolTest, ForgetsAPathThatNamesNothing) {
  EXPECT_FALSE(pool.Allocate("No/Such"));
  EXPECT_FALSE(pool.IsInPool("No/Such"));
  EXPECT_EQ(TakeErrors("No/Such"), 1);
}

}  // namespace
}  // namespace nuvo
