#include "eng/Ads.h"

#include "eng/Engine.h"

namespace eng
{

namespace
{

/// Keeps the engine's ads service and gives it its frames.
class AdsSystem final : public SceneSystem
{
public:
	AdsSystem(Engine& engine, std::unique_ptr<AdsService> service) : m_engine(engine), m_service(std::move(service)) {}
	void AfterPhysics(float) override { m_service->Update(m_engine.GetTime().unscaledDeltaTime); }
	AdsService& GetService() { return *m_service; }
	void Replace(std::unique_ptr<AdsService> service) { m_service = std::move(service); }

private:
	Engine& m_engine;
	std::unique_ptr<AdsService> m_service;
};

} // namespace

void NoAds::ShowConsentPopup(std::function<void()> onClosed)
{
	if (onClosed)
		onClosed();
}

void Ads::Install(Engine& engine, std::unique_ptr<AdsService> provider)
{
	if (provider == nullptr)
		provider = std::make_unique<NoAds>();
	// The engine's one scene lives as long as the engine, so its system does too.
	if (auto* system = engine.GetScene().GetSystem<AdsSystem>())
		system->Replace(std::move(provider));
	else
		engine.GetScene().AddSystem<AdsSystem>(engine, std::move(provider));
}

AdsService& Ads::Get()
{
	if (Engine::HasCurrent())
		if (auto* system = Engine::Current().GetScene().GetSystem<AdsSystem>())
			return system->GetService();
	static NoAds none;
	return none;
}

} // namespace eng
