// Local service implementations live in this folder.
namespace tt {}
