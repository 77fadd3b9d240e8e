# AddressSanitizer and UndefinedBehaviorSanitizer as an interface target that every target links PRIVATE;
# empty unless VELMORA_SANITIZE is on. Programs carry the runtime through their link options.
add_library(velmora_sanitizers INTERFACE)
if(VELMORA_SANITIZE)
  target_compile_options(velmora_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(velmora_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
