#pragma once
// The library's entry points as the Java side calls them. Headless: plain functions that the
// host program and the tests call with the values the Java side would pass.
namespace java {
class JavaVM;
}

// The JNI version the library asks for (1.4).
const int kJniVersion1_4 = 0x00010004;

// Library load: hands the Java VM to the engine's Java support and to the plug-in framework.
int JNI_OnLoad(java::JavaVM* vm, void* reserved);

// Renderer initialisation with the surface's size in pixels. The first call sets the view's frame,
// makes the application object and runs it (the launch); later calls (the GL context was lost and
// made again) restore the GL state: state cache, shaders, drawing primitives, textures, then post
// "event_come_to_foreground" and set the director's GL defaults.
void nativeInit(int width, int height);

// The activity hands in the link it was started with.
void Java_com_orvo_zelmora_Vosk_applicationDidAnnotation(void* env, void* thiz, const char* text);
