// Grey (or dark grey) version of the texture: locked cards and waiting units.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D CC_Texture0;
uniform int u_enableGray;
uniform int u_enableDark;
void main() {
    vec4 c = texture2D(CC_Texture0, v_texCoord) * v_color;
    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    if (u_enableDark == 1) g *= 0.5;
    gl_FragColor = (u_enableGray == 1 || u_enableDark == 1) ? vec4(g, g, g, c.a) : c;
}
