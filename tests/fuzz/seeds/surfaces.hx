# script
[ load ${SCRIPTDIR}/a.surf ] setLabel a
