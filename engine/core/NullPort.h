#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base of a port's null implementation: a call that reaches it is logged at debug level,
// once per call name for this instance, so a missing connection shows in the log.
class NullPort {
 public:
  explicit NullPort(std::string_view port) : port_(port) {}
  NullPort(const NullPort&) = delete;
  NullPort& operator=(const NullPort&) = delete;

  const std::string& portName() const { return port_; }
  // Logs every call once more (tests).
  void ForgetLogged();

 protected:
  ~NullPort() = default;
  // Logs "<port>.<call> reached the null implementation" the first time only.
  void Unconnected(std::string_view call) const;

 private:
  std::string port_;
  mutable std::mutex mutex_;
  mutable std::vector<std::string> logged_;
};

}  // namespace engine
