#pragma shader Hidden/Blit
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off
#include "Blit.glsl"

#pragma pass Copy
#pragma fragment
void main() {
    o_Color = texture(_MainTex, v_UV);
}

// For a window that does not encode by itself.
#pragma pass Encode
#pragma fragment
#include "Common.glsl"

void main() {
    o_Color = vec4(LinearToGamma(texture(_MainTex, v_UV).rgb), 1.0);
}
