// Placeholder until the GTK backend lands.
namespace rizovor::platform {}
