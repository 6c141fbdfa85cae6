#pragma once

#include "common/Prelude.h"
#include "platform/assets/AssetRequest.h"

namespace Common::Loader {

struct OperationError {
    static constexpr int None = 0;
    static constexpr int LoadError = 400;
};

// What a caller gets back for a bundle, an added scene or a server request. A routine can await it.
//
// The accessors give null or nothing while the bundle has not arrived, and for an asset of another type.
class LoadOperation : public Awaitable {
public:
    LoadOperation();

    // From 0 to 1.
    virtual float Progress() const = 0;
    bool IsError() const { return Error != OperationError::None; }
    // Differs from that of every other operation.
    int HashCode() const { return _hashCode; }

    template <class T = Asset>
    Ref<T> Load(std::string_view name) const {
        return FindAsset(name, ObjectKind::Of<T>()).template As<T>();
    }
    template <class T>
    std::vector<Ref<T>> LoadAll() const {
        return _Typed<T>(FindAll(ObjectKind::Of<T>()));
    }
    // The parts of one asset, such as the sprites of a sheet.
    template <class T>
    std::vector<Ref<T>> LoadSubAll(std::string_view name) const {
        return _Typed<T>(FindSubAssets(name, ObjectKind::Of<T>()));
    }

    template <class T = Asset>
    Ref<AssetRequest> LoadASync(std::string_view name) const {
        return _Request({FindAsset(name, ObjectKind::Of<T>())});
    }
    template <class T>
    Ref<AssetRequest> LoadAllASync() const {
        return _Request(FindAll(ObjectKind::Of<T>()));
    }
    template <class T>
    Ref<AssetRequest> LoadSubAllASync(std::string_view name) const {
        return IsDone() ? _Request(FindSubAssets(name, ObjectKind::Of<T>())) : nullptr;
    }
    template <class T = Asset>
    Ref<T> GetAsset(const Ref<AssetRequest>& request) const {
        return request->Result().template As<T>();
    }

    int Error = OperationError::None;
    std::string ErrorMessage;

protected:
    virtual bool HasAssets() const { return false; }
    virtual Ref<Asset> FindAsset(std::string_view, const ObjectKind&) const { return nullptr; }
    virtual std::vector<Ref<Asset>> FindAll(const ObjectKind&) const { return {}; }
    virtual std::vector<Ref<Asset>> FindSubAssets(std::string_view, const ObjectKind&) const { return {}; }

private:
    template <class T>
    static std::vector<Ref<T>> _Typed(const std::vector<Ref<Asset>>& assets) {
        std::vector<Ref<T>> typed;
        for (const Ref<Asset>& asset : assets) typed.push_back(asset.As<T>());
        return typed;
    }
    Ref<AssetRequest> _Request(std::vector<Ref<Asset>> assets) const;

    int _hashCode;
};

// Done from the start.
class LoadOperationOnMemory : public LoadOperation {
public:
    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
};

// Its load unit calls Start whenever IsRetry is set.
class LoadRetryOperation : public LoadOperation {
public:
    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
    virtual void Start() {}
    // Its unit has left the queue before starting it, so nothing will start it now.
    virtual void OnDropped() {}

    bool IsRetry = false;
};

// Follows something of the layer's that takes time, such as a scene load.
class LoadOperationASyncOperation : public LoadOperation {
public:
    explicit LoadOperationASyncOperation(Ref<Awaitable> operation) : _asyncOperation(std::move(operation)) {}

    bool IsDone() const override { return _asyncOperation->IsDone(); }
    float Progress() const override { return IsDone() ? 1.f : 0.f; }

private:
    Ref<Awaitable> _asyncOperation;
};

}  // namespace Common::Loader

namespace MrlApp {
using ::Common::Loader::LoadOperation;
}  // namespace MrlApp
