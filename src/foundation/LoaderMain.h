#pragma once

#include "engine/assets/FileQueue.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The kind of a batch of files, and who waits for it.
class LoaderData {
public:
    /// Takes the files in the order of their paths.
    using Completion = Callback<const std::vector<FileQueue::Item>&>;

    void setData(FileQueue::Kind className, Completion complete, Callback<> error, Callback<double> progress = nullptr);

    FileQueue::Kind className() const { return _className; }
    const Completion& completeCallback() const { return _complete; }
    const Callback<>& errorCallback() const { return _error; }
    const Callback<double>& progressCallback() const { return _progress; }

private:
    FileQueue::Kind _className = FileQueue::Kind::Json;
    Completion _complete;
    Callback<> _error;
    Callback<double> _progress;
};

/// Loads one batch of JSON or XML files. `onError` runs for each file that fails, and `onComplete` then never does.
class LoaderMain : public Object {
public:
    void loadJSON(const std::vector<std::string>& paths, Callback<const ValueList&> onComplete, Callback<> onError,
                  Callback<double> onProgress = nullptr);
    void loadXML(const std::vector<std::string>& paths, Callback<const std::vector<Xml>&> onComplete,
                 Callback<> onError, Callback<double> onProgress = nullptr);

private:
    void load(const std::vector<std::string>& paths, FileQueue::Kind kind, LoaderData::Completion onComplete,
              Callback<> onError, Callback<double> onProgress);
    void onQueueError(const std::string& text, const std::string& path);
    void onQueueComplete();

    Ref<FileQueue> _queue;
    LoaderData _data;
    bool _isStarted = false;
    bool _hasFailed = false;
};

} // namespace skyrowan
