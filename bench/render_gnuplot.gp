# The benchmark surface with gnuplot: pm3d with mesh lines, pngcairo at
# 800 x 600, N times.  gnuplot -e "data='...'; out='...'; n=5" render_gnuplot.gp
set terminal pngcairo size 800,600
set pm3d depthorder border lc rgb "black" lw 0.5
set style fill solid
unset colorbox
set view 45, 30
do for [i=1:n] {
    t0 = time(0.0)
    set output out
    splot data matrix with pm3d notitle
    unset output
    print sprintf("run %.6f", time(0.0) - t0)
}
